#pragma once
// The register pattern for natural or legal persons (the persons and companies registers): no
// search box but a search panel shown and hidden by " &Pesquisar", a view panel that an edit tab
// replaces while editing, the person type with its CPF/CNPJ check, and the address pickers
// writing their columns. A register states its differences in a `DefinicaoPessoa`.

#include "JanelaCadastro.h"

class PainelDetalhesPessoa;
class PainelEdicaoPessoa;
class PainelPesquisaPessoa;

class JanelaCadastroPessoa : public JanelaCadastro {
    Q_OBJECT
public:
    struct DefinicaoPessoa {
        QString prefixo;      // "CG_": {prefixo}TIPO_PESSOA, {prefixo}COD_CIDADE, ...
        QString textoNovo;    // the caption of ButNovo
        QString perguntaSair; // asked on closing while the register holds no record at all
        bool juridicaPadrao;  // a stored type other than "F" and "J" reads as legal
        bool focaGradeAoOcultarPesquisa;
    };

    JanelaCadastroPessoa(const Definicao &d, const DefinicaoPessoa &p, QWidget *parent = nullptr);

    QPushButton *ButPesquisar = nullptr;

    // Actions, as the buttons and keys run them.
    void ButPesquisarClick();
    void ButBuscarPesquisaClick();
    void LimpaPesquisa();
    void PessoaFisica();
    void PessoaJuridica();
    bool pesquisaVisivel() const { return pesquisaVisivel_; }

protected:
    // The register's view panel and edit tab, laid out in `painel` (from montaDetalhes).
    void poePaineis(QWidget *painel, PainelDetalhesPessoa *detalhes, PainelEdicaoPessoa *edicao);
    // After monta(): " &Pesquisar" and the search panel in place of the search box, and the
    // events of the panels.
    void montaPesquisa(PainelPesquisaPessoa *pesquisa);

    void ModoNormal() override;
    void ModoEdicao() override;
    void habilitaDetalhes(bool editando) override;
    QWidget *primeiroCampo() override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    void ModoPesquisarOn();
    void ModoPesquisarOff();
    // Both panels after the type; the row being edited takes it.
    void aplicaTipoPessoa(bool juridica);
    // The type of the current row.
    bool juridicaGravada();
    // The address pickers from the current row.
    void mostraEndereco();
    // The chosen localities (null when none) and the chosen type into the row being edited.
    void gravaEnderecoETipo();

    bool pesquisaVisivel_ = false;
    bool buscaPedida_ = false; // the current search was asked with " Buscar"

private:
    QString coluna(const char *sufixo) const;
    void saiuCPF();

    const DefinicaoPessoa pessoa_;
    PainelPesquisaPessoa *pesquisa_ = nullptr;
    PainelDetalhesPessoa *detalhes_ = nullptr;
    PainelEdicaoPessoa *edicao_ = nullptr;
};
