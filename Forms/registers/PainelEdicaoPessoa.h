#pragma once
// The edit tab of a register of natural or legal persons (persons, companies): the person type,
// name, trade name, document, RG/IE and IM, the address pickers with number, complement and
// postal code, the dates, the remarks and the lookup links. It moves the values between its
// boxes and the row being edited, column by column as each box is bound; the window decides
// when. A register adds its own boxes and lays out the tab; its differences are a `Definicao`.

#include <QList>
#include <QTabWidget>

class DataEdit;
class MaskEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Query;
class SeletoresEndereco;

class PainelEdicaoPessoa : public QTabWidget {
    Q_OBJECT
public:
    struct Definicao {
        const char *nomeAba;   // "AbaDadosCliente"
        QString tituloAba;     // "Informe os dados do cliente"
        QString prefixo;       // "CG_": the columns {prefixo}NOME, {prefixo}CPF_CNPJ, ...
        QString colunaFantasia;
        QString rotuloIM;      // "IM"
        int tamanhoNumero;     // characters of the house number
        bool cadastroDigitado; // the registration date is typed, not only shown
        bool juridicaPadrao;   // the type the tab starts with
        bool documentosEscondemCidade; // entering the RG/IE or IM box hides the city list
    };

    PainelEdicaoPessoa(const Definicao &d, QWidget *pai);

    QLineEdit *EditCodigo;
    QRadioButton *RadioFisica, *RadioJuridica;
    QLabel *LabelNome, *LabelFantasia, *LabelCPF, *LabelRG, *LabelIM, *LabelDataNasc;
    QLineEdit *EditNome, *EditFantasia, *EditRG, *EditIM;
    MaskEdit *EditCPF;
    SeletoresEndereco *Endereco;
    QLineEdit *EditNumero, *EditComplemento;
    MaskEdit *EditCEP;
    DataEdit *EditDataNasc, *EditDataCad, *EditDataAtual;
    QPlainTextEdit *MemoObs;
    QLabel *LabelPesquisarCEP, *LabelPesquisarCNPJ;
    QPushButton *ButAjuda2;

    bool juridica() const;
    // Labels, masks and the boxes of a natural or legal person.
    void defineTipoPessoa(bool juridica);
    // The boxes from the current row of `q` (the address pickers are set by the window).
    void mostra(Query &q);
    // The boxes into the row being edited. False, after "Não é uma data válida!" and with the
    // focus on the box, when a typed date box holds no real date.
    bool grava(Query &q);
    virtual void setEditando(bool editando);

Q_SIGNALS:
    void tipoEscolhido(bool juridica);
    // The CPF/CNPJ box was left.
    void saiuCPF();

protected:
    // `caixa` shows the column and, when `editavel`, is typed into it (an empty text stores
    // null); a text box, a masked, date or money box or a memo.
    void liga(QWidget *caixa, const QString &coluna, bool editavel = true);
    QString coluna(const char *sufixo) const;
    // The person type's caption and buttons, for the first row.
    QHBoxLayout *linhaTipo();
    // Rows of the grid: name, trade name, and document with RG/IE and IM; state and city;
    // neighbourhood and street (on one row or on two); number, complement and postal code;
    // the three dates; the remarks.
    void linhasIdentidade(QGridLayout *g, int &l);
    void linhaEstado(QGridLayout *g, int &l);
    void linhasBairroLogradouro(QGridLayout *g, int &l, bool juntos);
    void linhaNumero(QGridLayout *g, int &l);
    void linhaDatas(QGridLayout *g, int &l);
    void linhaObservacoes(QGridLayout *g, int &l);
    // The focus order of the tab, from the first box to the last button.
    static void ordemFoco(const QList<QWidget *> &ordem);

    bool eventFilter(QObject *o, QEvent *e) override;

    const Definicao def_;
    QWidget *aba_;

private:
    struct Campo {
        QWidget *caixa;
        QString coluna;
        bool editavel;
    };
    QList<Campo> campos_;
};
