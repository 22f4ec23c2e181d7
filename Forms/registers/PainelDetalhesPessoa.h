#pragma once
// The view panel of a register of natural or legal persons (persons, companies): the selected
// record read only, its document after the person type, its address by the names of the visible
// localities and its remarks. A register adds its own values and states its differences in a
// `Definicao`.

#include <QList>
#include <QWidget>

#include <utility>

class MaskEdit;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class Query;

class PainelDetalhesPessoa : public QWidget {
    Q_OBJECT
public:
    struct Definicao {
        QString prefixo;          // "CG_": the columns {prefixo}CODIGO, {prefixo}NOME, ...
        QString rotuloNome;       // the name's caption for a natural person ("Cliente/ Forn.")
        bool juridicaPadrao;      // a type other than "F" and "J" reads as legal
        bool valoresQuebram;      // a long value wraps within the panel instead of widening it
        bool documentoPlano;      // the document drawn as the other values, not as a box
    };

    PainelDetalhesPessoa(const Definicao &d, QWidget *pai);

    QLabel *DetCodigo, *LabelNomeDet, *DetNome, *LabelCPFDet, *LabelRGDet, *DetRG;
    MaskEdit *DetCPF;
    QLabel *DetLogradouro, *DetNumero, *DetComplemento, *DetBairro, *DetCidade, *DetEstado;
    QPlainTextEdit *DetObs;

    // The current row of `q`; an empty query clears the panel.
    virtual void mostra(Query &q);
    // Captions and document mask of a natural or legal person.
    virtual void defineTipoPessoa(bool juridica);

protected:
    // A value shown as text, a value shown through a mask and a caption.
    QLabel *valor(const char *nome);
    MaskEdit *valorMascarado(const QString &mascara, const char *nome);
    QLabel *rotulo(const QString &texto, const char *nome = nullptr);
    // The rows street and number, complement and neighbourhood, city and state.
    void linhasEndereco(QGridLayout *g, int &l);
    // A value read from the column {prefixo}{sufixo} by `mostra`.
    void liga(QLabel *valor, const QString &coluna);
    QString coluna(const char *sufixo) const;
    // The text of a column of the current row; empty when there is none.
    static QString texto(Query &q, const QString &coluna);
    static bool temLinha(Query &q);

    const Definicao def_;

private:
    QList<std::pair<QLabel *, QString>> textos_;
};
